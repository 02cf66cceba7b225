#pragma once

#include <QPageSize>
#include <QStringList>

// The paper list of the print window: 41 rows in the order of the settings
// file's [Setting_Print] PageSize, each naming one paper size.
class PrintPaper
{
public:
    static const QStringList &rows();
    // The paper of a row; nothing outside the list.
    static std::optional<QPageSize> pageSize(int row);
};
