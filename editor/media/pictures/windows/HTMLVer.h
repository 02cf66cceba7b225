#pragma once

#include <QDialog>
#include <QPixmap>

class HotButton;
class QLabel;
class QPlainTextEdit;

// The editor's version window: title, version and legal notice, the launch
// count, and which outside libraries and sibling programs are there.
class HTMLVer : public QDialog
{
    Q_OBJECT
public:
    // What the window tells of the program itself.
    struct Program
    {
        QString title;
        int major = 0;
        int minor = 0;
        int revision = 0;
        QString copyright;
        QPixmap icon;
    };

    explicit HTMLVer(const Program &program, QWidget *parent = nullptr);

    // Puts the contact address into the string table (resource 1076) unless
    // the program has its own.
    static void registerResources();

    // "Version 01.00.002e07".
    static QString versionLine(int major, int minor, int revision);

    QLabel *IconImg;
    QLabel *Label1;
    QLabel *lblVersion;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label5;
    QPlainTextEdit *txtAppInfo;
    HotButton *HotButton1;
    HotButton *HotButton2;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void place();
};
