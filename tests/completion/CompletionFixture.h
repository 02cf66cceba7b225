#pragma once

#include <QString>
#include <QTemporaryDir>

// A private program folder with small candidate lists, so that tests know
// every row the pop-up holds. Files are written as the shipped ones are:
// CP932 bytes with CR LF line ends.
class CompletionFixture
{
public:
    CompletionFixture();
    ~CompletionFixture();

    bool isValid() const { return m_dir.isValid(); }
    QString programFolder() const { return m_dir.path(); }
    QString dataFile(const QString &name) const;

    // Writes the lines (joined with CR LF) as a CP932 file in DataFiles.
    void writeData(const QString &name, const QStringList &lines) const;
    // Writes any file with those lines.
    static void writeLines(const QString &path, const QStringList &lines);

    // The standard lists used by the pop-up tests.
    void writeStandardLists() const;

private:
    QTemporaryDir m_dir;
};
