#pragma once

#include <QDateTime>
#include <QWidget>

#include <optional>

class QPushButton;
class QTableWidget;
class QTimer;

namespace qv {

// "Relação dos Containers Aguardando Autorização / Termo": the authorisation clerk's queue of the open
// import returns whose damage nobody has authorised yet (PRECAD_AUTOR 'F'), oldest first, with how long
// each has waited by the server's clock. It refreshes itself every minute (the first tick only arms the
// timer), also while the authorisation form is open, and "&Autorizar" opens frmZIRPreCadRecebAut on the
// current row's pre-registration, which keeps the queue disabled until it closes.
class frmAutPrecadRec : public QWidget {
    Q_OBJECT
public:
    explicit frmAutPrecadRec(QWidget* pai = nullptr);
    ~frmAutPrecadRec() override;

    // The row colour and the mark of the plate cell the clerk clicked last.
    static const QColor kCorLinha, kCorMarca;

    // The moment the elapsed times run to: the server's now unless one is given (tests fix it).
    void defineAgora(std::optional<QDateTime> agora) { agora_ = std::move(agora); }

    // Clears the grid and fills it again (load, Atualizar, the timer and the authorisation form).
    void atualiza();
    // The pre-registration of the current row; 0 for the empty row or none.
    qint64 idAtual() const;
    QTableWidget* grade() const { return msfStatus; }

private:
    void Mostra_Caminhao();
    void Lista_Caminhao();
    void autorizar();
    void tick();
    void marca(int linha);

    QTableWidget* msfStatus = nullptr;
    QPushButton* cmdAlterar = nullptr;
    QPushButton* cmdAtualiza = nullptr;
    QPushButton* cmdSair = nullptr;
    QTimer* tmrPreReceb = nullptr;

    int ticks_ = 0;      // below 1 the next tick only arms the timer
    int marcada_ = -1;   // the row whose plate cell a click marked; kept across refreshes
    std::optional<QDateTime> agora_;
};

}  // namespace qv
