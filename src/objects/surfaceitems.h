// The items that show layout objects on the design surface, one per element, painted from
// the element's record. Scene units are twips.
#pragma once

#include "objects/objectkinds.h"

#include <QGraphicsItem>

namespace vx {

class FormDocument;
class ObjectLayer;

class ObjectItem : public QGraphicsItem
{
public:
    ObjectItem(ObjectLayer *layer, ObjectRef ref);
    ObjectRef ref() const { return m_ref; }
    const FormDocument &document() const;
    const ObjectLayer &layer() const { return *m_layer; }
    // Twips one screen pixel covers now.
    double pickScale() const;
    // Takes the element's place and size from its record.
    void refresh();

    QRectF boundingRect() const override { return m_box; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    // The element's box on the card, in twips.
    virtual QRectF box() const = 0;
    // Paints the element into its box (the painter works in twips from the card's corner).
    virtual void paintElement(QPainter &painter) const = 0;
    // Line and shape parts are not clicked: their proxies are.
    virtual bool takesMouse() const { return true; }

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    ObjectLayer *m_layer;
    ObjectRef m_ref;
    QRectF m_box;
};

// Creates the item that shows the element.
ObjectItem *createObjectItem(ObjectLayer *layer, ObjectRef ref);

} // namespace vx
