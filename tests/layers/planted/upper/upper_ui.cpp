#include <QWidget>
#include "upper/upper.h"
int upperWindow()
{
    return QWidget().isVisible() ? upper() : 0;
}
