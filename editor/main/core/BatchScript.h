#pragma once

#include <QProcessEnvironment>
#include <QString>

class QProcess;

// The nine user scripts of the single-file runner and the one run of a
// script on a document. The document's names never become script text: each
// placeholder turns into a quoted reference to an environment variable that
// holds the value, so a file name with ";", "$( )", back-quotes, quotes or a
// line break is only ever data to the shell.
class BatchScript
{
public:
    struct Values
    {
        QString path;
        QString name;
        QString nameNoExt;
        QString dir;
        QString root;
    };

    explicit BatchScript(QString dataFolder) : m_folder(std::move(dataFolder)) {}

    static constexpr int slotCount() { return 9; }
    // A stored slot choice; anything but 0 to 8 is slot 0.
    static int slotFromStored(const QString &stored);

    QString slotPath(int slot) const;
    // The script of a slot; empty when its file is missing or unreadable.
    QString load(int slot) const;
    bool save(int slot, const QString &text) const;

    // The generated script that a run writes and the shell reads.
    QString runPath() const;
    // The script text with every placeholder made a variable reference.
    static QString shellText(const QString &script);
    static Values values(const QString &documentPath);
    static QProcessEnvironment
    environment(const QString &documentPath,
                QProcessEnvironment base = QProcessEnvironment::systemEnvironment());
    // Writes the generated script; false when it cannot be written.
    bool write(const QString &script) const;
    // Sets up the process that runs the generated script for the document.
    void prepare(QProcess &process, const QString &documentPath) const;

    // The list of placeholders the window shows.
    static QString placeholderList();

private:
    QString m_folder;
};
