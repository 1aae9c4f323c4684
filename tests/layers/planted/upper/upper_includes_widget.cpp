#include "lower/lower.h"
#include "upper/upper.h"
#include <QWidget>
int upper() { return lower() + 1; }
