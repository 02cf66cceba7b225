#pragma once

#include "CandidateList.h"
#include "CandidateRegistration.h"
#include "SettingsPage.h"

class QLineEdit;
class QPushButton;
class QTreeWidget;

// What the three candidate-list pages share: the list view that shows the
// page's candidate list, its register and delete buttons, the row click that
// copies a row into the editing boxes, and the writing of the list on OK.
// Registering and deleting change only the list; nothing reaches the file
// before OK, and Cancel drops every change.
class CandidateSettingsPage : public SettingsPage
{
    Q_OBJECT

public:
    CandidateSettingsPage(const SettingsPages::Page &page, SettingsPageContext &context,
                          CandidateList::Kind kind);

    const CandidateList &list() const { return m_list; }
    QTreeWidget *view() const { return m_view; }

    void load() override;
    void store() override;
    // The boxes and the delete button show the selected row again.
    void shown() override;

    // The caption of a register button while its boxes name nothing.
    static QString registerIdle();
    // The captions that name a row or a typed name.
    static QString registerCaption(const QString &name);
    static QString deleteCaption(const QString &name);

protected:
    // Builds the list view with its headers and the two buttons named
    // after the page's button array ("Command3" gives Command3_0 and _1).
    void addListAndButtons(const QString &viewName, const QStringList &headers, const QString &buttonArray);

    // Shows the clicked row in the page's boxes; the delete button is
    // handled here.
    virtual void showRow(const CandidateList::Row &row) = 0;
    // Registers what the boxes hold.
    virtual CandidateRegistration::Outcome registerBoxes(CandidateList &list) = 0;

    // Enables the register button for a name, or disables it for none.
    void followName(const QString &name, bool complete);
    // Trims half-width blanks at both ends of the box's text, leaving a
    // text without them untouched.
    static void trimBox(QLineEdit *box);

private:
    void refresh();
    void rowClicked();
    void registerClicked();
    void deleteClicked();

    CandidateList m_list;
    QTreeWidget *m_view = nullptr;
    QPushButton *m_register = nullptr;
    QPushButton *m_delete = nullptr;
    bool m_refreshing = false;
};
