#pragma once

#include <QWidget>

class QVBoxLayout;

namespace tallowmere {

class DesignTemplate;

// "Design Layers": every element a template stores, hidden ones included, in stored order, with its
// kind and colour text.
class TemplateLayersPanel : public QWidget {
    Q_OBJECT
public:
    explicit TemplateLayersPanel(QWidget* parent = nullptr);
    void showTemplate(const DesignTemplate& designTemplate);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_rows;
};

} // namespace tallowmere
