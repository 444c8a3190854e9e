// A window that takes every key but does nothing at its first Return, and closes at the next: a program that drops a
// key press now and then. Its title is "Schlucker".

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

class SwallowingWindow : public QWidget {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() != Qt::Key_Return)
            return QWidget::keyPressEvent(event);
        if (returns_++ > 0)
            close();
    }

private:
    int returns_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    SwallowingWindow window;
    window.setWindowTitle("Schlucker");
    window.resize(320, 200);
    window.show();
    return QApplication::exec();
}
