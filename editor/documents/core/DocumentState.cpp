/*
 * Holds the values of the open document and signals when one of them really changes. The setters
 * go through assign() or assignFlag(), which end in notify(), and an Update holds that signal
 * back.
 */
#include "DocumentState.h"

DocumentState::DocumentState(QObject *parent) : QObject(parent) {}

DocumentState::Update::~Update()
{
    // With two nested updates the count goes 2, 1, 0: the inner end stays silent and the outer one
    // signals once.
    if (--m_state.m_updates == 0)
        emit m_state.changed();
}

void DocumentState::notify()
{
    if (m_updates == 0)
        emit changed();
}

template <typename T> void DocumentState::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    notify();
}

void DocumentState::assignFlag(bool &field, bool value, void (DocumentState::*follow)(bool))
{
    // An equal value ends here, so a listener that sets the same flag again from its slot starts
    // no endless round.
    if (field == value)
        return;
    field = value;
    // The box follows before anyone shows the change.
    emit(this->*follow)(value);
    notify();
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
    assignFlag(m_readOnly, readOnly, &DocumentState::readOnlyChanged);
}

void DocumentState::setModified(bool modified)
{
    assignFlag(m_modified, modified, &DocumentState::modifiedChanged);
}

void DocumentState::setEncodingTrouble(const QString &trouble)
{
    assign(m_encodingTrouble, trouble);
}
