#pragma once
// Where the print forms send their pages: the modal preview of the program
// (print or PDF from it). A test puts a PDF writer in its place.
#include "Platform/Ui/Impression.h"

#include <QPageLayout>
#include <QString>

#include <functional>

class QWidget;

using SortieImpression =
    std::function<void(QWidget *parent, const QString &titre, const Platform::DessinPages &dessin, const QPageLayout &)>;

// The run's output; the preview unless replaced.
SortieImpression &SortieImpressions();
