-- Esquema 0086: a configuracao comeca vazia; a primeira linha e a que o administrador cria.
--
-- O esquema inicial semeava uma linha de configuracao sem deposito e sem dados da empresa. Como todo
-- leitor da "primeira linha" (e o contador de intercambio) toma o menor CONF_ID, a linha que o
-- administrador cria na Parametrizacao nunca era lida: cabecalhos sem empresa, copias, impressora,
-- texto do intercambio e preco do diesel vazios, e o contador andando numa linha que nenhuma tela
-- mostra. A linha sem deposito sai; o contador que ela levou passa para a linha que fica primeira
-- quando for maior, para que nenhum numero de intercambio ja gravado seja dado outra vez. Enquanto ela
-- for a unica linha e ja tiver numerado algum movimento, fica: a primeira gravacao da Parametrizacao
-- a remove e leva o contador.

UPDATE CONFIGURACAO
   SET CONF_INTERCAMBIO = (SELECT MAX(COALESCE(S.CONF_INTERCAMBIO, 0)) FROM CONFIGURACAO S WHERE S.DEPOT_ID IS NULL)
 WHERE CONF_ID = (SELECT MIN(P.CONF_ID) FROM CONFIGURACAO P WHERE P.DEPOT_ID IS NOT NULL)
   AND COALESCE(CONF_INTERCAMBIO, 0) < (SELECT COALESCE(MAX(COALESCE(S.CONF_INTERCAMBIO, 0)), 0) FROM CONFIGURACAO S WHERE S.DEPOT_ID IS NULL);

DELETE FROM CONFIGURACAO
 WHERE DEPOT_ID IS NULL
   AND (COALESCE(CONF_INTERCAMBIO, 0) = 0
        OR EXISTS (SELECT 1 FROM CONFIGURACAO P WHERE P.DEPOT_ID IS NOT NULL));
