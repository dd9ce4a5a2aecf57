#pragma once

#include <QObject>

#include "engine/Persian.h"

namespace nelka {

/// `Persian.fix(text)` in a template.
class PersianForQml : public QObject {
    Q_OBJECT

public:
    Q_INVOKABLE QString fix(const QString& text) const { return Extention::ToFixFarsi(text); }
};

/// Makes the module that templates import as Engine.
void RegisterQmlTypes();

}  // namespace nelka
