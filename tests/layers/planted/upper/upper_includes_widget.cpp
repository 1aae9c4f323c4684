#include <QWidget>
#include "lower/lower.h"
#include "upper/upper.h"
int upper()
{
    return lower() + 1;
}
