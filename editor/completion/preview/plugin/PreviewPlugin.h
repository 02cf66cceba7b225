/*
 * Gives the host its preview windows as plain QWidget pointers, so that callers need not know the
 * window classes; view and loadDocument take back the pointers that createBrowser and
 * createWysiwyg returned.
 */
#pragma once

#include "PreviewWindows.h"

#include <QObject>

// The plug-in object behind PreviewWindows, made by QPluginLoader.
class PreviewPlugin : public QObject, public PreviewWindows
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PreviewWindows_iid)
    Q_INTERFACES(PreviewWindows)
public:
    QWidget *createBrowser(QWidget *owner, const QString &titleBase, const BrowserHooks &hooks) override;
    void view(QWidget *browser, const QString &file) override;
    QWidget *createWysiwyg(QWidget *main, EditControl *box, const QString &caption,
                           const QString &documentPath, bool readOnly, const WysiwygHooks &hooks) override;
    void loadDocument(QWidget *wysiwyg, const QString &page) override;
};
