// Formats > Label Products: find a label product by part number, brand, words or size,
// see its sheet, and choose it.
#pragma once

#include "format/productcatalogue.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace vx {

class ProductTableModel;
class ProductSheetPicture;

class ProductChooser : public QDialog
{
    Q_OBJECT
public:
    // recent: the names chosen last, listed first.
    ProductChooser(const ProductCatalogue &catalogue, const QStringList &recent,
                   QWidget *parent = nullptr);
    ~ProductChooser() override;

    // Filters the list as the search field does.
    void setSearch(const QString &text);
    // Products listed now.
    int shownCount() const;
    // The product of a listed row in the list's order, or null.
    const LabelProduct *shownProduct(int row) const;
    void selectRow(int row);
    // The product chosen (the current row), or null.
    const LabelProduct *chosen() const;

signals:
    // Help or F1: the manual's page on choosing products.
    void helpRequested();

private:
    void filter();
    void currentChanged();
    void showLog();

    const ProductCatalogue &m_catalogue;
    QStringList m_recent;
    QLineEdit *m_search;
    QTableView *m_table;
    ProductTableModel *m_model;
    QSortFilterProxyModel *m_sorted;
    ProductSheetPicture *m_picture;
    QLabel *m_details;
    QLabel *m_count;
    QPushButton *m_ok;
};

} // namespace vx
