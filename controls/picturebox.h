#pragma once

#include <QFrame>

#include <memory>

class Image;

// Shows its picture unscaled from the top-left corner of its inner area and
// cuts off what does not fit. Assigning a picture shares the image object.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent);

    std::shared_ptr<const Image> Picture() const { return picture; }
    void setPicture(std::shared_ptr<const Image> newPicture);

signals:
    // For the page's screen-reader layer, which Qt's accessibility events do
    // not reach in the browser.
    void pictureChanged();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const Image> picture;
};
