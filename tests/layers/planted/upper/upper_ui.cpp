#include "upper/upper.h"
#include <QWidget>
int upperWindow() { return QWidget().isVisible() ? upper() : 0; }
