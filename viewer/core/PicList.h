#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The viewer's file list: the full paths of one folder's files, sorted, and
// the index of the one on screen. Listing reads names only; no picture is
// touched until it is shown.
class PicList
{
public:
    // The most files one folder may hold for the viewer (16-bit index).
    static constexpr int MaxFiles = 32767;

    // The sort the viewer's progress window runs (ascending, ordinal).
    using Sorter = std::function<bool(QStringList &)>;

    // Loads the folder sDir, or the folder of the file sDir with that file
    // current. True on success; false with the message for the status text.
    bool load(const QString &sDir, QString &errMsg, const Sorter &sort);
    // Back to the empty list.
    void clear();

    bool isEmpty() const { return m_files.isEmpty(); }
    int count() const { return int(m_files.size()); }
    // The folder in normal form.
    QString folder() const { return m_folder; }
    const QStringList &files() const { return m_files; }
    // -1 after clear().
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }
    // Brings the index back into the list: past the end continues at the
    // start and before the start at the end.
    void wrapIndex();
    QString current() const;

    // The item line for the current file, shown with the picture's size
    // or, for a null size, as a file no reader takes.
    QString itemLine(int width, int height, bool shown) const;

    // Ascending ordinal order of UTF-16 code units: "A.jpg" < "b.jpg",
    // "10.jpg" < "2.jpg".
    static void sortOrdinal(QStringList &paths);

private:
    QString m_folder;
    QStringList m_files;
    int m_index = -1;
};
