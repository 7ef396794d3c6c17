#include "postprocessing/pp_operator.h"

#include <QHash>

uint PPKernelHash(const QString& kernel) { return uint(qHash(kernel, 0)); }
