#pragma once

#include <QWidget>

class DirectoryTree;
class QComboBox;
class QListWidget;

// The folder pane's contents: the folder tree on top, the file-type filter
// and the list of the files of the tree's folder below it. The list follows
// the tree's folder and the chosen filter; both stay as they are while the
// pane is hidden.
class FolderPane : public QWidget
{
    Q_OBJECT
public:
    // splitterWidth is the part of the pane's right edge that the splitter covers.
    FolderPane(int splitterWidth, QWidget *parent);

    // The folder tree (DirectoryTree1), the filter (FileExtCombo) and the
    // file list (DirTreeFile).
    DirectoryTree *DirectoryTree1() const { return m_tree; }
    QComboBox *FileExtCombo() const { return m_combo; }
    QListWidget *DirTreeFile() const { return m_files; }

    // Fills the filter list anew, selects the entry at startIndex and puts
    // the tree at the folder (the My Documents folder when it does not exist).
    // The filter's drop-down list is twice as wide as the filter and up to
    // two thirds of the screen high; Down opens it and F4 does nothing (the
    // extended keyboard interface).
    void prepare(const QStringList &filters, int startIndex, const QString &folder);
    // Fills the filter list anew, selects the entry at startIndex and lists
    // the files of the tree's folder for it; the tree stays where it is.
    void setFilters(const QStringList &filters, int startIndex);

    // Lists the files of the tree's folder that match the chosen filter
    // anew, keeping the selected file when it is still there. While that
    // folder does not exist the list stays empty and it and the filter are
    // disabled.
    void refreshFiles();

    // An extraction wrote into the folder, making it or filling it anew: the
    // tree shows it and the folders made in it, and the file list is read
    // again when it shows that folder.
    void showExtractedFolder(const QString &folder);

    // The folder whose files are listed; "" before the tree has one.
    QString folder() const;
    // The full path of the list's selected file; "" when none is selected.
    QString selectedFile() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutChildren();
    void sizeDropDown();
    void fillFilters(const QStringList &filters, int startIndex);

    int m_splitterWidth;
    DirectoryTree *m_tree = nullptr;
    QComboBox *m_combo = nullptr;
    QListWidget *m_files = nullptr;
};
