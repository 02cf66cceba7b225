/*
 * Creates the extraction and creation windows in two ways. The modal functions keep the window on
 * the stack, fill it and then run it until it closes. The stand-alone functions return a filled
 * heap window for the caller to show; it deletes itself on closing, so the pointer must not be
 * used after that.
 */
#include "ArchiveWindows.h"

#include "ArchiverFrm.h"
#include "ArchiverZFrm.h"
#include "ClassCommon.h"

void ArchiveWindows::showExtraction(QWidget *owner, const QString &archive,
                                    const std::function<void(const QString &)> &extracted)
{
    // Made with its owner, so that showing it keeps what ArcFile set.
    ArchiverFrm window(owner ? owner->window() : nullptr);
    // Connected before the window runs, so no report is missed.
    if (extracted)
        QObject::connect(&window, &ArchiverFrm::extracted, &window, extracted);
    window.ArcFile(archive);
    ClassCommon().ShowModalWindow(&window, owner);
}

void ArchiveWindows::showCreation(QWidget *owner, const QString &item)
{
    ArchiverZFrm window(owner ? owner->window() : nullptr);
    window.Item(item);
    ClassCommon().ShowModalWindow(&window, owner);
}

QWidget *ArchiveWindows::standAloneExtraction(const QString &archive)
{
    auto *window = new ArchiverFrm;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->ArcFile(ClassCommon().GetLongPath(archive));
    return window;
}

QWidget *ArchiveWindows::standAloneCreation(const QString &item)
{
    auto *window = new ArchiverZFrm;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->Item(ClassCommon().GetLongPath(item));
    return window;
}
