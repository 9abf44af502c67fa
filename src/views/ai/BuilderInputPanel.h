#pragma once

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tallowmere {

class AIProjectBuilderModel;
class Customer;
class LongTextEdit;
class Product;
class StatusBadge;
class StatusLine;

// The builder's input column: the paste panel, the optional structured answers with the five prompt
// options and the product and customer menus, the two prompt actions and the status line. Typing
// writes into the model at once; the buttons ask the screen through signals.
class BuilderInputPanel : public QWidget {
    Q_OBJECT
public:
    BuilderInputPanel(AIProjectBuilderModel& model, QWidget* parent = nullptr);

    // Shows the model's state; the products and customers fill the two menus (none hides a menu).
    void sync();
    void setProducts(const std::vector<Product*>& productsByName);
    void setCustomers(const std::vector<Customer*>& customersByName);

signals:
    // Something typed or chosen changed the model.
    void edited();
    void pasteRequested();
    void buildRequested();
    void analyzeRequested();
    void promptRequested();

private:
    QWidget* makePastePanel();
    QWidget* makeStructuredFields();
    QWidget* makeIdeaSection();
    QWidget* makeBusinessSection();
    QWidget* makeDesignSection();
    QWidget* makeControlsSection();
    QLineEdit* lineField(QString* answer, const QString& name);
    LongTextEdit* multiLineField(QString* answer, int minLines, int maxLines, const QString& name);

    AIProjectBuilderModel& m_model;
    bool m_syncing = false;
    std::vector<std::pair<QLineEdit*, QString*>> m_lines;
    struct MultiLineAnswer {
        LongTextEdit* field;
        QString* answer;
        QString shown;
    };
    std::vector<MultiLineAnswer> m_texts;
    std::vector<QComboBox*> m_pickers;
    LongTextEdit* m_pasted;
    StatusBadge* m_buildBadge;
    QPushButton* m_build;
    QToolButton* m_products;
    QToolButton* m_customers;
    StatusLine* m_status;
};

} // namespace tallowmere
