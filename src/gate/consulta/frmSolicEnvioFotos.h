#pragma once

// "Selecionar e Enviar Fotos": the photos of a container's newest pre-registration and newest visit,
// ticked for the outside sending process. Enviar writes the ticks (FOTO_FLAG), stamps the visit's
// DATA_FOTO_ATUA with the server's clock and clears its FOTOS_ENVIOS rows, all in one transaction.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class PainelArquivos;

class frmSolicEnvioFotos : public QWidget {
    Q_OBJECT
public:
    explicit frmSolicEnvioFotos(QWidget* parent = nullptr);

    // The visit whose photos Enviar marks (0 before any look-up found one).
    qint64 visitaLembrada() const { return crunId_; }
    PainelArquivos* fotos() const { return fotos_; }

private:
    void procura(QWidget* novoFoco);
    void envia();
    void limpa();

    QLineEdit* txtCntr = nullptr;
    QLabel *lblDtEntrada = nullptr, *LblArmador = nullptr, *LblTamanho = nullptr, *lblTipoEntrada = nullptr;
    QPushButton *cmdLimpar = nullptr, *cmdSair = nullptr, *cmdGravar = nullptr;
    PainelArquivos* fotos_ = nullptr;
    qint64 crunId_ = 0;
};

}  // namespace qv
