#pragma once

#include "viewmodels/products/ProductsScreenModel.h"

#include <QWidget>

class QComboBox;
class QLineEdit;
class QListView;
class QStackedWidget;

namespace tallowmere {

class ModelContext;
struct ScreenEnvironment;
class Product;
class ProductListModel;

// The product catalogue: a searchable, sortable list beside the chosen product's costs, prices,
// supplier and stock, with the product editor and delete after a confirmation.
class ProductsView : public QWidget {
    Q_OBJECT
public:
    explicit ProductsView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // The product the detail pane shows: the selected one, else the first listed.
    Product* selectedProduct() const;

private:
    // Removes the product through the context (the autosave writes it).
    void deleteProduct(Product* product);
    void refresh();
    void refreshList();
    void refreshDetail();
    void takeSelectionFromList();
    QWidget* makeDetail(const Product& product);
    void openEditor(Product* product);
    void confirmDelete(Product* product);

    ScreenEnvironment& m_environment;
    ModelContext& m_context;
    ProductsScreenModel m_screen;
    bool m_fillingList = false;

    QLineEdit* m_search;
    QComboBox* m_sort;
    QStackedWidget* m_content;
    QStackedWidget* m_listPane;
    QListView* m_list;
    ProductListModel* m_listModel;
    QStackedWidget* m_detailPane;
};

} // namespace tallowmere
