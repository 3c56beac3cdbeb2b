// The row painter reads rows through roles only: with a sorting proxy
// between the model and the painter, each row is measured and painted from
// its own job, and the measure is kept beside the job's row.
#include "engine/DownloadQueue.h"
#include "ui/jobs/JobListModel.h"
#include "ui/jobs/JobRowDelegate.h"
#include "ui/jobs/JobRowRoles.h"
#include "ui/widgets/ThumbnailLoader.h"

#include <QImage>
#include <QPainter>
#include <QSortFilterProxyModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

TEST(JobRowDelegateThroughAProxy, EachRowIsMeasuredAndPaintedFromItsOwnJob)
{
    DownloadQueue queue;
    queue.setMaxConcurrent(0);
    JobListModel model(queue);
    // A failed job's row is taller than a queued one's: its reason and Retry.
    auto queued = DownloadJob::create(QStringLiteral("https://example.com/a"));
    auto failed = DownloadJob::create(QStringLiteral("https://example.com/b"));
    failed->setStatus(DownloadStatus::failed);
    failed->setErrorCategory(DownloadErrorCategory::network);
    failed->setErrorSummary(QStringLiteral("A network error occurred."));
    queue.add(queued);
    queue.add(failed);
    model.flushChanges();

    // The newest first: the proxy's rows are the model's in reverse.
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    proxy.setSortRole(JobRowRoles::JobIdRole);
    proxy.sort(0, Qt::DescendingOrder);
    const bool failedFirst = failed->id() > queued->id();
    const QModelIndex failedThroughProxy = proxy.index(failedFirst ? 0 : 1, 0);
    ASSERT_EQ(failedThroughProxy.data(JobRowRoles::JobIdRole).toUuid(), failed->id());

    ThumbnailLoader thumbnails;
    JobRowDelegate delegate(thumbnails);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 700, 0);
    for (const DownloadJobPtr &job : {queued, failed}) {
        SCOPED_TRACE(job->url().toStdString());
        const QModelIndex direct = model.index(model.rowOf(job.get()), 0);
        const QModelIndex throughProxy = proxy.mapFromSource(direct);
        const QSize measured = delegate.sizeHint(option, throughProxy);
        EXPECT_EQ(measured, delegate.sizeHint(option, direct));
        // Kept beside the job's own row, not the proxy's row of that number.
        EXPECT_EQ(direct.data(JobRowRoles::MeasuredSizeRole).toSize(), measured);
    }
    EXPECT_GT(delegate.sizeHint(option, failedThroughProxy).height(),
              delegate.sizeHint(option, proxy.index(failedFirst ? 1 : 0, 0)).height());

    // Painted through the proxy, the failed row is the failed job's row.
    const auto painted = [&](const QModelIndex &index) {
        QImage image(700, 400, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOptionViewItem paintOption = option;
        paintOption.rect = QRect(QPoint(0, 0), delegate.sizeHint(option, index));
        delegate.paint(&painter, paintOption, index);
        return image;
    };
    const QImage throughProxy = painted(failedThroughProxy);
    EXPECT_EQ(throughProxy, painted(model.index(model.rowOf(failed.get()), 0)));
    EXPECT_NE(throughProxy, painted(model.index(model.rowOf(queued.get()), 0)));
}
