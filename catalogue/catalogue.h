#pragma once

#include <QString>
#include <QStringList>

// Everything the pupil learns from, as one value: the window is built from it,
// so a test can build the window from a faulty variant just as easily.
struct Catalogue
{
    QStringList kindRows;
    QStringList keyRows;
    QString placeholderRow;
    QString assignmentText;
    QString quotation;
    // Resource path of the picture of kind number k at position k - 1.
    QStringList picturePaths;

    friend bool operator==(const Catalogue &, const Catalogue &) = default;
};
