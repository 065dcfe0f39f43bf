-- Esquema 0037: o login le o usuario e o perfil dele por indice, qualquer que seja o numero de usuarios.
--
-- O login procura o usuario pelo texto digitado sem distinguir caixa nem espacos no fim
-- (UPPER(RTRIM(USUA_LOGIN)) = ?), e os grupos do usuario pela mesma expressao: sem um indice sobre
-- ela o banco le todos os usuarios (no SQLite, todos os de todos os depositos). Este indice e a
-- mesma expressao.
CREATE INDEX IX_USUARIOS_LOGIN_SEM_CAIXA ON USUARIOS (UPPER(RTRIM(USUA_LOGIN)));

-- O perfil do usuario que entra junta USUA_ACES pelo usuario e pelo perfil. So com o indice do
-- usuario e o do perfil, o PostgreSQL prefere o do perfil e confere o usuario em cada linha: le
-- todos os usuarios daquele perfil. Com o par no mesmo indice, uma busca acha a linha. O indice so do
-- usuario (de 0001) e um prefixo deste.
CREATE INDEX IX_USUA_ACES_USUARIO_PERFIL ON USUA_ACES (USUA_ID, ACES_ID);
DROP INDEX IX_USUA_ACES_USUA_ID;
