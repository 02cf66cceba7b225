#pragma once

#include <QDialog>

class MainSettings;
class QCheckBox;
class QLabel;

// The notice that the editor is not meant for the running system version,
// with the choice to stop it at later starts ([RunArt] RunArt).
class RunArtFrm : public QDialog
{
    Q_OBJECT
public:
    explicit RunArtFrm(MainSettings &settings, QWidget *parent = nullptr);

    // The message (Label1) and the check box (Check1), set by the caller.
    QLabel *Label1 = nullptr;
    QCheckBox *Check1 = nullptr;

    // OK: stores the check box as [RunArt] RunArt and closes.
    void Command1_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    MainSettings &m_settings;
};
