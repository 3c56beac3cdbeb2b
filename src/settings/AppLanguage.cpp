#include "settings/AppLanguage.h"

#include "core/RawValues.h"

#include <QCoreApplication>

namespace {

constexpr RawValues<AppLanguage, 4> kLanguages{{{
    {AppLanguage::system, "system"},
    {AppLanguage::english, "english"},
    {AppLanguage::simplifiedChinese, "simplifiedChinese"},
    {AppLanguage::traditionalChinese, "traditionalChinese"},
}}};
static_assert(kLanguages.inDeclarationOrder());

} // namespace

namespace AppLanguages {

const QList<AppLanguage> &all()
{
    static const QList<AppLanguage> cases = kLanguages.all();
    return cases;
}

QString rawValue(AppLanguage language)
{
    return kLanguages.text(language);
}

std::optional<AppLanguage> fromRawValue(QStringView raw)
{
    return kLanguages.value(raw);
}

std::optional<QString> localeName(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system:
        return std::nullopt;
    case AppLanguage::english:
        return QStringLiteral("en");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("zh-Hans");
    case AppLanguage::traditionalChinese:
        return QStringLiteral("zh-Hant");
    }
    return std::nullopt;
}

QString label(AppLanguage language)
{
    switch (language) {
    case AppLanguage::system:
        return QCoreApplication::translate("AppLanguage", "System Default");
    case AppLanguage::english:
        return QStringLiteral("English");
    case AppLanguage::simplifiedChinese:
        return QStringLiteral("简体中文");
    case AppLanguage::traditionalChinese:
        return QStringLiteral("繁體中文");
    }
    return {};
}

} // namespace AppLanguages
