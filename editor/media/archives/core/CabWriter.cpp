// glib headers come before Qt's, whose "signals" keyword they would trip on.
#include <gio/gio.h>
#include <libgcab.h>

#include "CabWriter.h"

#include "PackProgress.h"
#include "ReplacingFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

using ArchiveTypes::Outcome;

namespace {

template <typename T> struct GObjectPtr
{
    T *p = nullptr;
    explicit GObjectPtr(T *object) : p(object) {}
    ~GObjectPtr()
    {
        if (p)
            g_object_unref(p);
    }
    GObjectPtr(const GObjectPtr &) = delete;
    GObjectPtr &operator=(const GObjectPtr &) = delete;
};

struct WriteState
{
    PackProgress *counter;
    GCancellable *cancellable;
    QHash<QString, qint64> sizes;
};

gboolean onFile(GCabFile *file, gpointer data)
{
    auto *state = static_cast<WriteState *>(data);
    const QString name = QString::fromUtf8(gcab_file_get_name(file));
    if (!state->counter->add(state->sizes.value(name)) || !state->counter->tick())
        g_cancellable_cancel(state->cancellable);
    return TRUE;
}

QString messageOf(GError *error)
{
    const QString text = error ? QString::fromUtf8(error->message) : QString();
    if (error)
        g_error_free(error);
    return text;
}

} // namespace

Outcome CabWriter::write(const QString &target, const QList<PackItem> &items,
                         const ArchiveTypes::Progress &progress)
{
    ReplacingFile out(target);
    if (!out.open())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    GObjectPtr<GCabCabinet> cabinet(gcab_cabinet_new());
    GCabFolder *folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    PackProgress counter(progress, PackList::totalSize(items));
    GObjectPtr<GCancellable> cancellable(g_cancellable_new());
    WriteState state{&counter, cancellable.p, {}};
    GError *error = nullptr;
    for (const PackItem &item : items) {
        if (item.folder)
            continue;
        // Cabinets separate folders with the backslash.
        QString name = item.name;
        name.replace(QLatin1Char('/'), QLatin1Char('\\'));
        state.sizes.insert(name, item.size);
        GObjectPtr<GFile> source(g_file_new_for_path(QFile::encodeName(item.path).constData()));
        GObjectPtr<GCabFile> file(gcab_file_new_with_file(name.toUtf8().constData(), source.p));
        if (!gcab_folder_add_file(folder, file.p, FALSE, nullptr, &error)) {
            g_object_unref(folder);
            return Outcome::failure(ArchiveTypes::CannotRead,
                                    item.path + QLatin1Char(' ') + messageOf(error));
        }
    }
    if (!gcab_cabinet_add_folder(cabinet.p, folder, &error)) {
        g_object_unref(folder);
        return Outcome::failure(ArchiveTypes::CannotWrite, messageOf(error));
    }
    g_object_unref(folder);
    // libgcab seeks back over what it wrote, so it needs a file stream. It
    // writes into our own temporary file, opened a second time in place:
    // replacing it would leave GIO's temporary file behind a killed run and
    // put a new file with GIO's private permissions in its place.
    GObjectPtr<GFile> temporary(g_file_new_for_path(QFile::encodeName(out.temporaryPath()).constData()));
    GObjectPtr<GFileIOStream> stream(g_file_open_readwrite(temporary.p, nullptr, &error));
    if (!stream.p)
        return Outcome::failure(ArchiveTypes::CannotWrite, messageOf(error));
    GOutputStream *output = g_io_stream_get_output_stream(G_IO_STREAM(stream.p));
    const gboolean written =
        gcab_cabinet_write_simple(cabinet.p, output, &onFile, &state, cancellable.p, &error) &&
        g_io_stream_close(G_IO_STREAM(stream.p), nullptr, &error);
    if (g_cancellable_is_cancelled(cancellable.p)) {
        messageOf(error);
        return Outcome::failure(ArchiveTypes::UserCancel);
    }
    if (!written) {
        const QString message = messageOf(error);
        // A file that vanished or cannot be read surfaces here too.
        return Outcome::failure(ArchiveTypes::CannotWrite, message);
    }
    // libgcab takes a file's size when it is added and then copies what the
    // file holds at writing, without comparing the two: a file that changed
    // size meanwhile would leave a cabinet whose entry and data disagree.
    for (const PackItem &item : items) {
        if (!item.folder && QFileInfo(item.path).size() != item.size)
            return Outcome::failure(ArchiveTypes::CannotRead, item.path);
    }
    if (!out.commit())
        return Outcome::failure(ArchiveTypes::CannotWrite, target);
    return {};
}
