#include "core/MediaList.h"

#include "core/MediaMetadata.h"

std::optional<QString> MediaListEntry::durationString() const
{
    return clockText(duration);
}
