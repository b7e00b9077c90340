-- A double-quoted name is a name: one that exists nowhere is an error, not a text.

-- A table with a quoted column
CREATE TABLE VORNA.CONF_ASPAS (CODIGO NUMBER)

INSERT INTO VORNA.CONF_ASPAS VALUES (7)

-- A quoted name that exists is the column
SELECT "CODIGO" FROM VORNA.CONF_ASPAS
=> 7

-- A quoted name that exists nowhere is an error
SELECT "NAO_EXISTE" FROM DUAL
=> error no such column

-- In a condition too
SELECT COUNT(*) FROM VORNA.CONF_ASPAS WHERE "NAO_EXISTE" = 'NAO_EXISTE'
=> error no such column

-- A qualified function written without its arguments is an error
SELECT VORNA.SO_NUMERO FROM DUAL
=> error no such column
