#pragma once

#include "core/i18n/Localized.h"

#include <QString>

namespace lumivra {

// Texts of the class list and its "New class" dialog. Placeholder: "{count}".
struct TeacherClassContent {
    QString title;
    QString newClass;
    QString empty;
    QString loadFailed; // followed by the error
    QString nameField;
    QString cancel;
    QString create;
    QString oneStudent;   // exactly one
    QString manyStudents; // any other count
};

// Texts of a class's page and its dialogs. Placeholders: "{name}", "{code}",
// "{date}", "{title}", "{count}". The "...Failed" prefixes are followed by the error.
struct ClassDetailContent {
    QString messageClass;
    QString codeField;
    QString add;
    QString added;       // the student is in the class (was already)
    QString asked;       // the student was asked and accepts in the app
    QString waiting;     // under a student who has not answered yet
    QString notFound;    // a refusal without the server's own text
    QString rosterEmpty;
    QString codeLine;
    QString rosterFailed;
    QString addStudentsFirst;
    QString chatFailed;
    QString renameClass;
    QString deleteClass;
    QString nameField;
    QString cancel;
    QString save;
    QString deleteClassTitle;
    QString deleteClassBody;
    QString deleteAction;
    QString homework;
    QString homeworkEmpty;
    QString dueOn;
    QString noDueDate;
    QString edit;
    QString homeworkFailed;
    QString deleteHomeworkTitle;
    QString deleteHomeworkBody;
    QString vocab;
    QString assignWord;
    QString vocabHint;
    QString assignTitle;
    QString wholeClass;
    QString allStudents;
    QString oneStudent;
    QString student;
    QString word;
    QString meaning;
    QString assign;
    QString assignedToClass;
    QString assignedToStudent;
};

const LocalizedMap<TeacherClassContent> &teacherClassContent();
const LocalizedMap<ClassDetailContent> &classDetailContent();

} // namespace lumivra
