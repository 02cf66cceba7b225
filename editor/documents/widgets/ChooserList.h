#pragma once

#include <QStackedWidget>

class QListView;
class QStandardItemModel;
class QTreeView;

// A list of rows with several columns shown either as a report (a row per
// line, all columns) or as large icons (the first column only), both views
// sharing one model and one selection. Enter and a double click on a row
// raise chosen().
class ChooserList : public QStackedWidget
{
    Q_OBJECT
public:
    explicit ChooserList(const QStringList &headers, QWidget *parent = nullptr);

    // The rows; column 0 is the row's text and carries its icon.
    QStandardItemModel *model() const { return m_model; }

    // True: report view; false: large icons.
    void setReportView(bool report);
    bool isReportView() const;

    // The selected row, -1 for none.
    int selectedRow() const;
    void selectRow(int row);
    // The text of a row's column; "" when there is no such cell.
    QString cellText(int row, int column) const;

    // The view shown now.
    QWidget *currentView() const;

signals:
    void chosen();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Sizes the icon view's cells to the widest label, measured in the
    // view's font.
    void fitIconGrid();

    QStandardItemModel *m_model;
    QTreeView *m_report;
    QListView *m_icons;
};
