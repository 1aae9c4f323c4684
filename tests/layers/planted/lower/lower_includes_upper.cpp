#include "lower/lower.h"
#include "upper/upper.h"
int lower()
{
    return upper();
}
