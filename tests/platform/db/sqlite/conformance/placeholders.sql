-- Every placeholder is bound: one the parameter list did not take fails, never runs as null.

-- An apostrophe in a comment hides the rest of the text from the parameter scanner
SELECT 1 FROM DUAL -- it's hidden
WHERE 1 = :P
=> error ORA-01008: not all variables bound (:P)

-- A comment without an apostrophe leaves the parameter in the list
-- bind P = integer 1
SELECT 1 FROM DUAL -- the parameter follows
WHERE 1 = :P
=> 1
