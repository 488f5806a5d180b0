#pragma once

#include "ListWorker.h"

#include <QList>

#include <functional>
#include <utility>

namespace glimmora {

// Reads the column texts of the detail view. The column reader runs on the worker's thread.
class InformationWorker final : public ListWorker {
    Q_OBJECT

public:
    // The texts of one picture, each with its column code.
    using ColumnReader = std::function<QList<std::pair<int, QString>>(const QString& path)>;

    InformationWorker(ColumnReader readColumns, QStringList paths, QObject* parent = nullptr);
    ~InformationWorker() override;

    // Every item is read again, from the first visible one on. Safe from any thread.
    void reload();

signals:
    void columnReady(int index, int column, const QString& text);
    // A reload begins: the view clears its texts and shows its first selected item.
    void reloadStarted();

private:
    void makeItem(int index, const QString& path) override;
    void takeRequests() override;

    ColumnReader readColumns_;
    std::atomic_bool reloadRequested_ = false;
};

} // namespace glimmora
