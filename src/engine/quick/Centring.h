#pragma once

#include <QMetaProperty>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace nelka {

/// Put inside a Row or a Column, ties one anchor line of each of its children, also of those that come later, to the
/// same line of the row: `verticalCenter` centres the children of a row, `horizontalCenter` those of a column.
class Centring : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString line READ Line WRITE SetLine)

public:
    QString Line() const { return QString::fromLatin1(line); }
    void SetLine(const QString& name) { line = name.toLatin1(); }

protected:
    void classBegin() override {}
    void componentComplete() override;

private:
    void Centre(QQuickItem* child);

    QByteArray line = "verticalCenter";
    /// The row's line, and the property of a child's anchors that takes it.
    QVariant stackLine;
    QMetaProperty childLine;
};

}  // namespace nelka
