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

void DocumentState::setKind(DocumentKind kind)
{
    assign(m_kind, kind);
}

void DocumentState::setLineEnd(LineEnd lineEnd)
{
    assign(m_lineEnd, lineEnd);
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

QString DocumentState::lineEndText(LineEnd lineEnd)
{
    switch (lineEnd) {
    case LineEnd::Cr:
        return QStringLiteral("CR");
    case LineEnd::Lf:
        return QStringLiteral("LF");
    case LineEnd::CrLf:
        break;
    }
    return QStringLiteral("CR+LF");
}

LineEnd DocumentState::lineEndFromText(const QString &text)
{
    if (text == QLatin1String("CR"))
        return LineEnd::Cr;
    if (text == QLatin1String("LF"))
        return LineEnd::Lf;
    return LineEnd::CrLf;
}
