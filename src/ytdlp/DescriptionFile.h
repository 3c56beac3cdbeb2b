#pragma once

#include "core/MediaMetadata.h"

#include <QString>

#include <optional>

// Reads the description of a link that a download run wrote with
// --write-info-json. Any thread (the run's reader thread calls it).
namespace DescriptionFile {

// The largest description read, as a file or as yt-dlp's answer to an
// analysis: a list of thousands of entries or a master playlist of
// thousands of variants stays well under it.
inline constexpr qsizetype kMaxBytes = qsizetype(256) * 1024 * 1024;

// The metadata of the file at `path`; nothing when it is missing, larger
// than kMaxBytes or not a JSON object. The file is mapped, not copied into
// memory.
std::optional<MediaMetadata> read(const QString &path);

} // namespace DescriptionFile
