-- Who may read and write which rows. Every table has row-level security; the
-- anonymous role may select (and sees nothing) but never write. Related-row
-- rules use the helper sets below, which run with the owner's rights so that
-- one table's rule does not recurse through another table's rules. Policies
-- call auth.uid() and the helpers as sub-selects so they run once per query.

create function private.is_admin() returns boolean
  language sql stable security definer
  set search_path = ''
as $$
  select exists (select 1 from public.profiles where id = auth.uid() and role = 'admin')
$$;

-- Classes the caller teaches.
create function private.taught_class_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select id from public.classes where teacher_id = auth.uid()
$$;

-- Students in the caller's classes.
create function private.taught_student_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select s.student_id
    from public.teacher_class_students s
    join public.classes c on c.id = s.class_id
   where c.teacher_id = auth.uid()
$$;

-- Children linked to the caller.
create function private.child_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select child_id from public.parent_child_links where parent_id = auth.uid()
$$;

-- Classes the caller is a student of.
create function private.enrolled_class_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select class_id from public.teacher_class_students where student_id = auth.uid()
$$;

-- Classes of the caller's linked children.
create function private.children_class_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select s.class_id
    from public.teacher_class_students s
    join public.parent_child_links l on l.child_id = s.student_id
   where l.parent_id = auth.uid()
$$;

-- Homework the caller set.
create function private.set_homework_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select id from public.homework where teacher_id = auth.uid()
$$;

-- Conversations the caller is a member of.
create function private.conversation_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select conversation_id from public.conversation_members where member_id = auth.uid()
$$;

-- Profiles the caller may read besides its own: students of its classes and
-- submitters of its homework (teacher), linked children (parent), members
-- (school), people sharing a conversation, and subscribers in its ledger (agent).
create function private.related_profile_ids() returns setof uuid
  language sql stable security definer
  set search_path = ''
as $$
  select s.student_id
    from public.teacher_class_students s join public.classes c on c.id = s.class_id
   where c.teacher_id = auth.uid()
  union
  select hs.student_id
    from public.homework_submissions hs join public.homework h on h.id = hs.homework_id
   where h.teacher_id = auth.uid()
  union
  select child_id from public.parent_child_links where parent_id = auth.uid()
  union
  select member_id from public.school_members where school_id = auth.uid()
  union
  select other.member_id
    from public.conversation_members mine
    join public.conversation_members other on other.conversation_id = mine.conversation_id
   where mine.member_id = auth.uid()
  union
  select subscriber_id from public.commission_ledger
   where agent_id = auth.uid() and subscriber_id is not null
$$;

-- Whether the student is on the roster of the homework's class.
create function private.homework_has_student(p_homework uuid, p_student uuid) returns boolean
  language sql stable security definer
  set search_path = ''
as $$
  select exists (
    select 1 from public.homework h
      join public.teacher_class_students s on s.class_id = h.class_id
     where h.id = p_homework and s.student_id = p_student)
$$;

grant execute on function
  private.caller_role(), private.is_admin(), private.taught_class_ids(), private.taught_student_ids(),
  private.child_ids(), private.enrolled_class_ids(), private.children_class_ids(),
  private.set_homework_ids(), private.conversation_ids(), private.related_profile_ids(),
  private.homework_has_student(uuid, uuid)
  to authenticated;

-- Row-level security on every table; backend-only tables get no policy and no
-- grant, so only the service reaches them.
do $$
declare
  t text;
begin
  foreach t in array array[
    'profiles', 'agents', 'xp_events', 'classes', 'teacher_class_students', 'homework',
    'homework_submissions', 'vocab_words', 'beliefs', 'belief_reasons', 'parent_child_links',
    'messages', 'conversation_members', 'self_assessment_responses', 'game_progress',
    'school_members', 'schools', 'commission_ledger', 'signed_contracts',
    'billing_customers', 'entitlements', 'completion_rewards', 'lesson_completions',
    'assessment_completions', 'conversations', 'contacts', 'tax_form_submissions',
    'download_counts', 'game_players', 'payment_subscriptions', 'coaching_purchases',
    'coaching_inquiries', 'suggestions']
  loop
    execute format('alter table public.%I enable row level security', t);
  end loop;
  -- The tables clients read: anonymous callers may ask and get no rows.
  foreach t in array array[
    'profiles', 'agents', 'classes', 'teacher_class_students', 'homework',
    'homework_submissions', 'vocab_words', 'beliefs', 'belief_reasons', 'parent_child_links',
    'messages', 'conversation_members', 'game_progress', 'school_members', 'schools',
    'commission_ledger', 'signed_contracts']
  loop
    execute format('grant select on public.%I to anon, authenticated', t);
  end loop;
end
$$;

-- profiles ---------------------------------------------------------------
create policy profiles_select on public.profiles for select to authenticated
  using (id = (select auth.uid())
         or (select private.is_admin())
         or id in (select private.related_profile_ids()));
create policy profiles_update_own on public.profiles for update to authenticated
  using (id = (select auth.uid()))
  with check (id = (select auth.uid()));
grant update (preferred_language, must_reset_password) on public.profiles to authenticated;

-- agents -----------------------------------------------------------------
create policy agents_select_own on public.agents for select to authenticated
  using (id = (select auth.uid()));
-- A school turns on its agency with its own id; nobody else inserts here.
create policy agents_insert_school on public.agents for insert to authenticated
  with check (id = (select auth.uid()) and (select private.caller_role()) = 'school');
grant insert (id) on public.agents to authenticated;

-- xp_events --------------------------------------------------------------
create policy xp_events_insert on public.xp_events for insert to authenticated
  with check (
    awarded_by = (select auth.uid())
    and (
      (student_id = (select auth.uid())
       and (select private.caller_role()) = 'student'
       and ((category = 'vocab_word_added' and amount = 5)
            or (category = 'belief_reason_added' and amount in (3, 6, 9))))
      or ((select private.caller_role()) = 'teacher'
          and student_id in (select private.taught_student_ids()))
      or ((select private.caller_role()) = 'parent'
          and student_id in (select private.child_ids()))));
grant insert (student_id, awarded_by, amount, category) on public.xp_events to authenticated;

-- classes ----------------------------------------------------------------
create policy classes_select on public.classes for select to authenticated
  using (teacher_id = (select auth.uid())
         or id in (select private.enrolled_class_ids())
         or id in (select private.children_class_ids()));
create policy classes_insert on public.classes for insert to authenticated
  with check (teacher_id = (select auth.uid()) and (select private.caller_role()) = 'teacher');
create policy classes_update on public.classes for update to authenticated
  using (teacher_id = (select auth.uid()))
  with check (teacher_id = (select auth.uid()));
create policy classes_delete on public.classes for delete to authenticated
  using (teacher_id = (select auth.uid()));
grant insert (teacher_id, name), update (name), delete on public.classes to authenticated;

-- teacher_class_students -------------------------------------------------
create policy roster_select on public.teacher_class_students for select to authenticated
  using (student_id = (select auth.uid())
         or class_id in (select private.taught_class_ids()));
create policy roster_insert on public.teacher_class_students for insert to authenticated
  with check (class_id in (select private.taught_class_ids()));
create policy roster_delete on public.teacher_class_students for delete to authenticated
  using (class_id in (select private.taught_class_ids()));
grant insert (class_id, student_id), delete on public.teacher_class_students to authenticated;

-- homework ---------------------------------------------------------------
create policy homework_select on public.homework for select to authenticated
  using (teacher_id = (select auth.uid())
         or class_id in (select private.enrolled_class_ids())
         or class_id in (select private.children_class_ids()));
create policy homework_insert on public.homework for insert to authenticated
  with check (teacher_id = (select auth.uid())
              and class_id in (select private.taught_class_ids()));
create policy homework_update on public.homework for update to authenticated
  using (teacher_id = (select auth.uid()))
  with check (teacher_id = (select auth.uid()));
create policy homework_delete on public.homework for delete to authenticated
  using (teacher_id = (select auth.uid()));
grant insert (teacher_id, class_id, title, description, due_date, attachment_url),
      update (title, description, due_date, attachment_url), delete
  on public.homework to authenticated;

-- homework_submissions ---------------------------------------------------
create policy submissions_select on public.homework_submissions for select to authenticated
  using (student_id = (select auth.uid())
         or homework_id in (select private.set_homework_ids())
         or student_id in (select private.child_ids()));
create policy submissions_insert_teacher on public.homework_submissions for insert to authenticated
  with check (homework_id in (select private.set_homework_ids())
              and private.homework_has_student(homework_id, student_id));
create policy submissions_update_teacher on public.homework_submissions for update to authenticated
  using (homework_id in (select private.set_homework_ids()))
  with check (homework_id in (select private.set_homework_ids()));
-- A student hands in; only the teacher marks complete (or takes it back).
create policy submissions_update_student on public.homework_submissions for update to authenticated
  using (student_id = (select auth.uid()) and status <> 'complete')
  with check (student_id = (select auth.uid()) and status = 'submitted');
grant insert (homework_id, student_id, status, updated_at), update (status, updated_at)
  on public.homework_submissions to authenticated;

-- vocab_words ------------------------------------------------------------
create policy vocab_select_own on public.vocab_words for select to authenticated
  using (student_id = (select auth.uid()));
create policy vocab_insert on public.vocab_words for insert to authenticated
  with check (
    (student_id = (select auth.uid()) and assigned_by is null
     and (select private.caller_role()) = 'student')
    or (assigned_by = (select auth.uid())
        and (((select private.caller_role()) = 'teacher'
              and student_id in (select private.taught_student_ids()))
             or ((select private.caller_role()) = 'parent'
                 and student_id in (select private.child_ids())))));
create policy vocab_update_own on public.vocab_words for update to authenticated
  using (student_id = (select auth.uid()))
  with check (student_id = (select auth.uid()));
-- Assigned words cannot be deleted by the student.
create policy vocab_delete_own on public.vocab_words for delete to authenticated
  using (student_id = (select auth.uid()) and assigned_by is null);
grant insert (student_id, word, meaning, example, sees, hears, feels, word_location, speaker, status, assigned_by),
      update (word, meaning, example, sees, hears, feels, word_location, speaker, status),
      delete
  on public.vocab_words to authenticated;

-- beliefs and belief_reasons ---------------------------------------------
create policy beliefs_own on public.beliefs for all to authenticated
  using (student_id = (select auth.uid()))
  with check (student_id = (select auth.uid()));
grant insert (student_id, title), update (title), delete on public.beliefs to authenticated;

create policy belief_reasons_own on public.belief_reasons for all to authenticated
  using (belief_id in (select b.id from public.beliefs b where b.student_id = (select auth.uid())))
  with check (belief_id in (select b.id from public.beliefs b where b.student_id = (select auth.uid())));
grant insert (belief_id, type, body), delete on public.belief_reasons to authenticated;

-- parent_child_links -----------------------------------------------------
create policy links_select on public.parent_child_links for select to authenticated
  using (parent_id = (select auth.uid()) or (select private.is_admin()));

-- messages and conversation_members --------------------------------------
create policy members_select on public.conversation_members for select to authenticated
  using (conversation_id in (select private.conversation_ids()));
create policy messages_select on public.messages for select to authenticated
  using (conversation_id in (select private.conversation_ids()));
create policy messages_insert on public.messages for insert to authenticated
  with check (sender_id = (select auth.uid())
              and conversation_id in (select private.conversation_ids()));
grant insert (conversation_id, sender_id, body) on public.messages to authenticated;

-- self_assessment_responses ----------------------------------------------
create policy assessment_insert_own on public.self_assessment_responses for insert to authenticated
  with check (student_id = (select auth.uid()) and (select private.caller_role()) = 'student');
grant insert (student_id, question_id, score) on public.self_assessment_responses to authenticated;

-- game_progress (written by the companion game with the student's session) -
create policy game_progress_select on public.game_progress for select to authenticated
  using (user_id = (select auth.uid())
         or user_id in (select private.taught_student_ids())
         or user_id in (select private.child_ids()));
create policy game_progress_insert_own on public.game_progress for insert to authenticated
  with check (user_id = (select auth.uid()) and (select private.caller_role()) = 'student');
create policy game_progress_update_own on public.game_progress for update to authenticated
  using (user_id = (select auth.uid()))
  with check (user_id = (select auth.uid()));
grant insert (user_id, unlocked_boards, vey_credits), update (unlocked_boards, vey_credits, updated_at)
  on public.game_progress to authenticated;

-- school_members and schools ---------------------------------------------
create policy school_members_select on public.school_members for select to authenticated
  using (school_id = (select auth.uid()));
create policy school_members_insert on public.school_members for insert to authenticated
  with check (school_id = (select auth.uid()) and (select private.caller_role()) = 'school');
create policy school_members_delete on public.school_members for delete to authenticated
  using (school_id = (select auth.uid()));
grant insert (school_id, member_id, member_role), delete on public.school_members to authenticated;

create policy schools_select_own on public.schools for select to authenticated
  using (id = (select auth.uid()));

-- commission_ledger and signed_contracts ---------------------------------
create policy ledger_select_own on public.commission_ledger for select to authenticated
  using (agent_id = (select auth.uid()));
create policy contracts_select_own on public.signed_contracts for select to authenticated
  using (signer_id = (select auth.uid()));
