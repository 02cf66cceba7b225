#include "DocumentState.h"

DocumentState::DocumentState(QObject *parent) : QObject(parent) {}

template <typename T> void DocumentState::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void DocumentState::setPath(const QString &path)
{
    assign(m_path, path);
}

void DocumentState::setFolder(const QString &folder)
{
    assign(m_folder, folder);
}

void DocumentState::setOnDisk(bool onDisk)
{
    assign(m_onDisk, onDisk);
}

void DocumentState::setKind(DocumentKind kind)
{
    assign(m_kind, kind);
}

void DocumentState::setLineEnds(const LineEnds &lineEnds)
{
    assign(m_lineEnds, lineEnds);
}

void DocumentState::setFinalLineEnd(bool finalLineEnd)
{
    assign(m_finalLineEnd, finalLineEnd);
}

void DocumentState::setReadOnly(bool readOnly)
{
    assign(m_readOnly, readOnly);
}

void DocumentState::setModified(bool modified)
{
    assign(m_modified, modified);
}

void DocumentState::setEncodingTrouble(const QString &trouble)
{
    assign(m_encodingTrouble, trouble);
}
