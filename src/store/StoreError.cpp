#include "store/StoreError.h"

namespace orvo::store {

StoreError::StoreError(int number, const QString& description)
    : number_(number), description_(description),
      what_(QStringLiteral("%1 (%2)").arg(description).arg(number).toUtf8())
{
}

} // namespace orvo::store
