#pragma once

#include <QUuid>
#include <QWidget>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QStackedWidget;

namespace tallowmere {

class ModelContext;
struct ScreenEnvironment;
class Product;

// The orders the Products screen can list its products in; the raw value is the picker's text.
enum class ProductSortOption { name, category, retailPrice, quantity, lowStock };

// The product catalogue: a searchable, sortable list beside the chosen product's costs, prices,
// supplier and stock, with the product editor and delete after a confirmation.
class ProductsView : public QWidget {
    Q_OBJECT
public:
    explicit ProductsView(ScreenEnvironment& environment, QWidget* parent = nullptr);

    // Every product, searched and sorted as the screen lists them.
    std::vector<Product*> filteredProducts() const;
    // The product the detail pane shows: the selected one, else the first listed.
    Product* selectedProduct() const;

    // Removes the product through the context (the autosave writes it).
    void deleteProduct(Product* product);

private:
    std::vector<Product*> products() const;
    void refresh();
    void refreshList();
    void refreshDetail();
    void takeSelectionFromList();
    QWidget* makeDetail(const Product& product);
    void openEditor(Product* product);
    void confirmDelete(Product* product);

    ModelContext& m_context;
    std::optional<QUuid> m_selectedProductID;
    ProductSortOption m_sortOption = ProductSortOption::name;
    bool m_fillingList = false;

    QLineEdit* m_search;
    QComboBox* m_sort;
    QStackedWidget* m_content;
    QStackedWidget* m_listPane;
    QListWidget* m_list;
    QStackedWidget* m_detailPane;
};

} // namespace tallowmere
