#pragma once

#include "ui/jobs/JobRowContent.h"

#include <QMetaType>
#include <Qt>

// What the job list's rows give their painter beyond Qt's own roles. The
// painter reads a row through these only, never through the model's class,
// so a sort or filter proxy can sit between them.
namespace JobRowRoles {

enum Role {
    // The job's id (QUuid).
    JobIdRole = Qt::UserRole + 1,
    // The job's log lines (QStringList). A change of it alone means the log
    // grew while the row looks the same, for an open log viewer.
    LogRole,
    // What the row shows (JobRowContent).
    ContentRole,
    // The row's size as a view last measured it (QSize: the width it was
    // measured at and the height), kept while the row keeps its shape;
    // invalid when it was not measured or changed shape since. A view sets
    // it with setData().
    MeasuredSizeRole,
};

} // namespace JobRowRoles

Q_DECLARE_METATYPE(JobRowContent)
