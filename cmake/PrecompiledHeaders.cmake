# Precompiled headers. Three quarters of a translation unit's compile time went into parsing Qt's and
# the standard library's headers again; with these, each library and test program parses them once.
# The lists hold the headers most of our files include, by layer: a target gets the layer of the Qt
# module it builds on. A header here must stay cheap to have everywhere (no macros that change
# what our code means).
set(GLIMMORA_PRECOMPILED_CORE
  <algorithm> <array> <atomic> <functional> <map> <memory> <mutex> <optional> <span> <utility> <vector>
  <QByteArray> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QJsonArray> <QJsonDocument> <QJsonObject>
  <QList> <QLocale> <QObject> <QRegularExpression> <QSet> <QString> <QStringList> <QTemporaryFile>
  <QVariant>)
set(GLIMMORA_PRECOMPILED_GUI ${GLIMMORA_PRECOMPILED_CORE}
  <QColor> <QImage> <QPainter> <QPoint> <QRect> <QSize>)
set(GLIMMORA_PRECOMPILED_WIDGETS ${GLIMMORA_PRECOMPILED_GUI}
  <QApplication> <QCheckBox> <QComboBox> <QDialog> <QDialogButtonBox> <QGridLayout> <QHBoxLayout>
  <QLabel> <QLineEdit> <QMenu> <QMouseEvent> <QPushButton> <QScrollBar> <QTimer> <QVBoxLayout>
  <QWidget>)
set(GLIMMORA_PRECOMPILED_TESTS <gtest/gtest.h> <gmock/gmock.h> <QTemporaryDir>)

#   glimmora_precompile(TARGET CORE|GUI|WIDGETS [TESTS])
function(glimmora_precompile target layer)
  set(headers ${GLIMMORA_PRECOMPILED_${layer}})
  if(ARGV2 STREQUAL "TESTS")
    list(APPEND headers ${GLIMMORA_PRECOMPILED_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
