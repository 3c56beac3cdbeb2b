#include "ytdlp/TakenEntry.h"

#include "ytdlp/MediaListParser.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

// Beyond this, no id or place yt-dlp would print.
constexpr qsizetype kMaxIdLength = 1024;
constexpr int kMaxIndex = 1000000;

bool isPlainId(const QString &text)
{
    return !text.isEmpty() && text.size() <= kMaxIdLength
        && std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

} // namespace

bool TakenEntry::linkNamesAnother(const QString &link) const
{
    const QStringList named = MediaListParser::idsNamedBy(link);
    return std::any_of(named.begin(), named.end(), [this](const QString &name) { return name != id && name != listId; });
}

std::optional<TakenEntry> TakenEntry::parse(const QString &json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue id = object.value(QLatin1String("id"));
    if (!id.isString() || !isPlainId(id.toString()))
        return std::nullopt;
    TakenEntry entry;
    entry.id = id.toString();
    const QJsonValue listId = object.value(QLatin1String("playlist_id"));
    if (listId.isUndefined() || listId.isNull())
        return entry;
    const QJsonValue index = object.value(QLatin1String("playlist_index"));
    if (!listId.isString() || !isPlainId(listId.toString()) || !index.isDouble())
        return std::nullopt;
    const double place = index.toDouble();
    if (place < 1 || place > kMaxIndex || place != static_cast<int>(place))
        return std::nullopt;
    entry.listId = listId.toString();
    entry.index = static_cast<int>(place);
    return entry;
}
