#include "history/HistoryContext.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace {

// A null QString would be bound as NULL; the required columns refuse that, and
// a change that can never be written would hold back every later save.
QVariant requiredText(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant nullableText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant(QMetaType::fromType<QString>());
}

QVariant nullableTime(const std::optional<QDateTime> &time)
{
    if (!time || !time->isValid())
        return QVariant(QMetaType::fromType<qint64>());
    return time->toMSecsSinceEpoch();
}

std::optional<QString> optionalText(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toString();
}

QDateTime timeFrom(const QVariant &value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

// One column of the history table: its name, how a record's field is bound
// to it and how it is read back. The SELECT list, the INSERT list, its
// placeholders and both index sequences are all made from this one table.
struct Column
{
    const char *name;
    QVariant (*bind)(const DownloadHistory &);
    void (*read)(const QVariant &, DownloadHistory &);
};

const Column kColumnTable[] = {
    {"storeId", [](const DownloadHistory &r) -> QVariant { return r.storeId.toString(QUuid::WithoutBraces); },
     [](const QVariant &v, DownloadHistory &r) { r.storeId = QUuid::fromString(v.toString()); }},
    {"uuid", [](const DownloadHistory &r) -> QVariant { return r.uuid.toString(QUuid::WithoutBraces); },
     [](const QVariant &v, DownloadHistory &r) { r.uuid = QUuid::fromString(v.toString()); }},
    {"sourceURL", [](const DownloadHistory &r) { return requiredText(r.sourceURL); },
     [](const QVariant &v, DownloadHistory &r) { r.sourceURL = v.toString(); }},
    {"title", [](const DownloadHistory &r) { return requiredText(r.title); },
     [](const QVariant &v, DownloadHistory &r) { r.title = v.toString(); }},
    {"uploader", [](const DownloadHistory &r) { return nullableText(r.uploader); },
     [](const QVariant &v, DownloadHistory &r) { r.uploader = optionalText(v); }},
    {"thumbnailURL", [](const DownloadHistory &r) { return nullableText(r.thumbnailURL); },
     [](const QVariant &v, DownloadHistory &r) { r.thumbnailURL = optionalText(v); }},
    {"mediaTypeRaw", [](const DownloadHistory &r) { return requiredText(r.mediaTypeRaw); },
     [](const QVariant &v, DownloadHistory &r) { r.mediaTypeRaw = v.toString(); }},
    {"selectedQuality", [](const DownloadHistory &r) { return requiredText(r.selectedQuality); },
     [](const QVariant &v, DownloadHistory &r) { r.selectedQuality = v.toString(); }},
    {"startedAt", [](const DownloadHistory &r) -> QVariant { return r.startedAt.toMSecsSinceEpoch(); },
     [](const QVariant &v, DownloadHistory &r) { r.startedAt = timeFrom(v); }},
    {"finishedAt", [](const DownloadHistory &r) { return nullableTime(r.finishedAt); },
     [](const QVariant &v, DownloadHistory &r) {
         if (!v.isNull())
             r.finishedAt = timeFrom(v);
     }},
    {"finalFilePath", [](const DownloadHistory &r) { return nullableText(r.finalFilePath); },
     [](const QVariant &v, DownloadHistory &r) { r.finalFilePath = optionalText(v); }},
    {"finalStatusRaw", [](const DownloadHistory &r) { return requiredText(r.finalStatusRaw); },
     [](const QVariant &v, DownloadHistory &r) { r.finalStatusRaw = v.toString(); }},
    {"errorType", [](const DownloadHistory &r) { return nullableText(r.errorType); },
     [](const QVariant &v, DownloadHistory &r) { r.errorType = optionalText(v); }},
    {"errorSummary", [](const DownloadHistory &r) { return nullableText(r.errorSummary); },
     [](const QVariant &v, DownloadHistory &r) { r.errorSummary = optionalText(v); }},
    {"errorReason", [](const DownloadHistory &r) { return nullableText(r.errorReason); },
     [](const QVariant &v, DownloadHistory &r) { r.errorReason = optionalText(v); }},
    {"subtitleModeRaw", [](const DownloadHistory &r) { return nullableText(r.subtitleModeRaw); },
     [](const QVariant &v, DownloadHistory &r) { r.subtitleModeRaw = optionalText(v); }},
    {"subtitleLang", [](const DownloadHistory &r) { return nullableText(r.subtitleLang); },
     [](const QVariant &v, DownloadHistory &r) { r.subtitleLang = optionalText(v); }},
    {"note", [](const DownloadHistory &r) { return nullableText(r.note); },
     [](const QVariant &v, DownloadHistory &r) { r.note = optionalText(v); }},
    {"listTitle", [](const DownloadHistory &r) { return nullableText(r.listTitle); },
     [](const QVariant &v, DownloadHistory &r) { r.listTitle = optionalText(v); }},
    {"listIndex",
     [](const DownloadHistory &r) {
         return r.listIndex ? QVariant(*r.listIndex) : QVariant(QMetaType::fromType<int>());
     },
     [](const QVariant &v, DownloadHistory &r) {
         if (!v.isNull())
             r.listIndex = v.toInt();
     }},
    {"fetchedFromList", [](const DownloadHistory &r) -> QVariant { return r.fetchedFromList ? 1 : 0; },
     [](const QVariant &v, DownloadHistory &r) { r.fetchedFromList = v.toBool(); }},
    {"request", [](const DownloadHistory &r) { return nullableText(r.request); },
     [](const QVariant &v, DownloadHistory &r) { r.request = optionalText(v); }},
};

QString columnList()
{
    QStringList names;
    for (const Column &column : kColumnTable)
        names.append(QLatin1String(column.name));
    return names.join(QLatin1String(", "));
}

const QString &columns()
{
    static const QString list = columnList();
    return list;
}

DownloadHistory recordFrom(const QSqlQuery &row)
{
    DownloadHistory record;
    for (int i = 0; i < int(std::size(kColumnTable)); ++i)
        kColumnTable[i].read(row.value(i), record);
    return record;
}

// The order of the list; the same as the SQL order below.
bool newerFirst(const DownloadHistory &a, const DownloadHistory &b)
{
    if (a.finishedAt.has_value() != b.finishedAt.has_value())
        return a.finishedAt.has_value();
    if (a.finishedAt && *a.finishedAt != *b.finishedAt)
        return *a.finishedAt > *b.finishedAt;
    return a.startedAt > b.startedAt;
}

} // namespace

HistoryContext::HistoryContext(QSqlDatabase database) : m_database(std::move(database)) {}

HistoryContext::~HistoryContext()
{
    // A process that quits right after a save was refused (another process
    // held the lock for a moment) would otherwise take its records with it.
    save();
    const QString connection = m_database.connectionName();
    m_insert.reset();
    m_database.close();
    m_database = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection);
}

std::optional<QList<DownloadHistory>> HistoryContext::fetchAll() const
{
    // Reading the index (finishedAt, startedAt) backwards gives this order
    // without sorting; rowid breaks ties by insertion, the latest first.
    QSqlQuery query(m_database);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT %1 FROM history"
                                   " ORDER BY finishedAt DESC, startedAt DESC, rowid DESC")
                        .arg(columns())))
        return std::nullopt;

    QList<DownloadHistory> records;
    while (query.next())
        records.append(recordFrom(query));
    if (query.lastError().isValid())
        return std::nullopt;
    if (m_changes.isEmpty())
        return records;

    // Replay the unsaved changes on what the database holds.
    QList<DownloadHistory> added;
    for (const Change &change : m_changes) {
        if (const auto *insert = std::get_if<Insert>(&change)) {
            added.prepend(insert->record);
        } else if (const auto *remove = std::get_if<Remove>(&change)) {
            const auto matches = [&](const DownloadHistory &r) { return r.storeId == remove->storeId; };
            records.removeIf(matches);
            added.removeIf(matches);
        } else {
            records.clear();
            added.clear();
        }
    }
    records = added + records;
    std::stable_sort(records.begin(), records.end(), newerFirst);
    return records;
}

QUuid HistoryContext::insert(DownloadHistory record)
{
    record.storeId = QUuid::createUuid();
    const QUuid storeId = record.storeId;
    m_changes.append(Insert{std::move(record)});
    return storeId;
}

void HistoryContext::remove(const QUuid &storeId)
{
    m_changes.append(Remove{storeId});
}

void HistoryContext::removeAll()
{
    m_changes.append(RemoveAll{});
}

bool HistoryContext::save()
{
    if (m_changes.isEmpty())
        return true;
    QSqlQuery control(m_database);
    if (!control.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    const bool written = std::all_of(m_changes.cbegin(), m_changes.cend(),
                                     [this](const Change &change) { return write(change); });
    if (written && control.exec(QStringLiteral("COMMIT"))) {
        m_changes.clear();
        return true;
    }
    control.exec(QStringLiteral("ROLLBACK"));
    return false;
}

bool HistoryContext::write(const Change &change)
{
    if (const auto *insert = std::get_if<Insert>(&change))
        return writeInsert(insert->record);
    QSqlQuery query(m_database);
    if (const auto *remove = std::get_if<Remove>(&change)) {
        query.prepare(QStringLiteral("DELETE FROM history WHERE storeId = ?"));
        query.addBindValue(remove->storeId.toString(QUuid::WithoutBraces));
        return query.exec();
    }
    return query.exec(QStringLiteral("DELETE FROM history"));
}

bool HistoryContext::writeInsert(const DownloadHistory &record)
{
    if (!m_insert) {
        auto query = std::make_unique<QSqlQuery>(m_database);
        // OR REPLACE: a change that a commit wrote before reporting failure is
        // written again under the same identity instead of failing forever.
        const QString placeholders = QStringList(qsizetype(std::size(kColumnTable)), QStringLiteral("?")).join(", ");
        if (!query->prepare(QStringLiteral("INSERT OR REPLACE INTO history (%1) VALUES (%2)").arg(columns(), placeholders)))
            return false;
        m_insert = std::move(query);
    }
    QSqlQuery &query = *m_insert;
    for (int i = 0; i < int(std::size(kColumnTable)); ++i)
        query.bindValue(i, kColumnTable[i].bind(record));
    return query.exec();
}
