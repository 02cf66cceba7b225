#pragma once

#include "BatchScript.h"

#include <QDialog>

#include <memory>

class HotButton;
class IniFiles;
class MainSettings;
class QComboBox;
class QPlainTextEdit;

// The single-file runner "単一ｺﾝﾊﾟｲﾙ": picks one of the nine scripts, lets
// the user edit it and runs it on the document. The script shown goes back to
// its slot file whenever another slot is chosen and when the window closes;
// the chosen slot is kept in [Cmpl] Index.
class ComplForm : public QDialog
{
    Q_OBJECT
public:
    ComplForm(MainSettings &settings, BatchScript batch, QString documentPath, QWidget *parent);
    ~ComplForm() override;

    // The runner as the only window of the process (the "/CL " start), on
    // the program folder's settings and scripts; it is deleted when it
    // closes, which as the last window ends the process.
    static ComplForm *createStandAlone(IniFiles &ini, const QString &documentPath);

    QComboBox *Combo1() const { return m_chooser; }
    QPlainTextEdit *txtClassSetting() const { return m_script; }
    QPlainTextEdit *Text1() const { return m_list; }
    HotButton *HotButton1(int index) const { return m_buttons[index]; }

    // Writes the script with the document's values and starts it; on failure
    // tells the user and stays open.
    void run();

protected:
    void done(int result) override;

private:
    void chooseSlot(int row);
    void showProperties();

    std::unique_ptr<MainSettings> m_ownSettings;
    MainSettings &m_settings;
    BatchScript m_batch;
    QString m_documentPath;
    int m_slot = -1;
    QComboBox *m_chooser;
    QPlainTextEdit *m_script;
    QPlainTextEdit *m_list;
    HotButton *m_buttons[3];
};
