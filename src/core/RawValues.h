#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>
#include <optional>
#include <utility>

// The stored texts of a closed enumeration: one table of (case, text) in
// declaration order, through which its `all()`, `rawValue()` and
// `fromRawValue()` go. The table is indexed by the case's value, so every
// table is checked at compile time to be in that order:
//
//   constexpr RawValues<Fruit, 2> kFruits{{{{Fruit::apple, "apple"}, {Fruit::pear, "pear"}}}};
//   static_assert(kFruits.inDeclarationOrder());
template <typename Enum, std::size_t N>
struct RawValues
{
    std::array<std::pair<Enum, const char *>, N> cases;

    constexpr bool inDeclarationOrder() const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (static_cast<std::size_t>(cases[i].first) != i)
                return false;
        }
        return true;
    }

    QString text(Enum value) const { return QString::fromLatin1(cases[static_cast<std::size_t>(value)].second); }

    // The case whose text is exactly `raw` (case-sensitive, nothing trimmed).
    std::optional<Enum> value(QStringView raw) const
    {
        for (const auto &[value, text] : cases) {
            if (raw == QLatin1String(text))
                return value;
        }
        return std::nullopt;
    }

    QList<Enum> all() const
    {
        QList<Enum> list;
        list.reserve(qsizetype(N));
        for (const auto &[value, text] : cases)
            list.append(value);
        return list;
    }
};
