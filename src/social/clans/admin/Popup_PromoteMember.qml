import Kit

RoleQuestion {
    title: "معاون تازه"
    tone: Theme.green
    mark: "ui/arrow_up"
    question: "معاون گروه بشه؟ معاون می‌تونه گروه رو ویرایش کنه و عضو بپذیره یا اخراج کنه."
    answer: "معاون بشه"
}
