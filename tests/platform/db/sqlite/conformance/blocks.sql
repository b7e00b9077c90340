-- A BEGIN ... END block is atomic: when one of its statements fails the earlier ones are undone.

CREATE TABLE VORNA.MOVIMENTO (ID NUMBER PRIMARY KEY, PESO NUMBER)

INSERT INTO VORNA.MOVIMENTO VALUES (1, 10)

-- The second insert breaks the key, so the first is undone
BEGIN INSERT INTO VORNA.MOVIMENTO VALUES (2, 20); INSERT INTO VORNA.MOVIMENTO VALUES (1, 30); END;
=> error UNIQUE constraint failed

-- Only the row written before the block remains
SELECT ID, PESO FROM VORNA.MOVIMENTO ORDER BY ID
=> 1 | 10

-- A block that succeeds keeps all its statements; NULL; is an empty statement
BEGIN NULL; INSERT INTO VORNA.MOVIMENTO VALUES (2, 20); UPDATE VORNA.MOVIMENTO SET PESO = PESO + 1; END;

-- Both statements of the block took effect
SELECT ID, PESO FROM VORNA.MOVIMENTO ORDER BY ID
=> 1 | 11
=> 2 | 21
