#pragma once

#include <QString>

// A page file written from the editing box's text, in the private per-user
// temporary folder, removed again when the object goes. Each object has a
// file name of its own, so that several editors never share one. The
// settings name a fixed page file too, which writeFile fills.
class TemporaryPage
{
public:
    TemporaryPage() = default;
    ~TemporaryPage();
    TemporaryPage(const TemporaryPage &) = delete;
    TemporaryPage &operator=(const TemporaryPage &) = delete;

    // Writes the text (references for what CP932 cannot hold, one CR LF
    // appended), replacing the earlier file. False when it cannot be written.
    bool write(const QString &text, const QString &folder = QString());
    // Writes the text as above into the page file at path, making its
    // folder first; the file stays. False when it cannot be written.
    static bool writeFile(const QString &path, const QString &text);
    // The file's path; "" before a successful write.
    QString path() const { return m_path; }
    // Removes the file now.
    void remove();

private:
    QString m_path;
};
